{\rtf1\ansi\ansicpg1251\deff0
{\fonttbl{\f0\fswiss\fcharset204 Arial;}}
\viewkind4\uc1\pard\sa120\f0\fs20
{\b\fs26 \'c4\'e0\'f2\'e0 \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'e0 (\'ef\'ee\'eb\'e5 109)}\par
\pard\sa120 \'cf\'ee\'eb\'e5 109 - \'e4\'e0\'f2\'e0 \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'e0, \'ed\'e0 \'ee\'f1\'ed\'ee\'e2\'e0\'ed\'e8\'e8 \'ea\'ee\'f2\'ee\'f0\'ee\'e3\'ee \'ef\'eb\'e0\'f2\'ff\'f2. \'d4\'ee\'f0\'ec\'e0\'f2 \'c4\'c4.\'cc\'cc.\'c3\'c3\'c3\'c3, \'ed\'e0\'ef\'f0\'e8\'ec\'e5\'f0 25.03.2025.\par
\pard\sa60\li360\fi-240 \bullet  \'c5\'cd\'cf (\'e5\'e4\'e8\'ed\'fb\'e9 \'ed\'e0\'eb\'ee\'e3\'ee\'e2\'fb\'e9 \'ef\'eb\'e0\'f2\'e5\'e6) \'e8 \'e4\'ee\'e1\'f0\'ee\'e2\'ee\'eb\'fc\'ed\'ee\'e5 \'ef\'ee\'e3\'e0\'f8\'e5\'ed\'e8\'e5 \'e7\'e0\'e4\'ee\'eb\'e6\'e5\'ed\'ed\'ee\'f1\'f2\'e8 (\'c7\'c4): 0.\par
\pard\sa60\li360\fi-240 \bullet  \'d2\'e5\'ea\'f3\'f9\'e8\'e9 \'ef\'eb\'e0\'f2\'e5\'e6 (\'d2\'cf) \'e2\'ed\'e5 \'c5\'cd\'cf: \'e4\'e0\'f2\'e0 \'ef\'ee\'e4\'ef\'e8\'f1\'e0\'ed\'e8\'ff \'e4\'e5\'ea\'eb\'e0\'f0\'e0\'f6\'e8\'e8 (\'f0\'e0\'f1\'f7\'e5\'f2\'e0); \'e5\'f1\'eb\'e8 \'e5\'e5 \'e5\'f9\'e5 \'ed\'e5\'f2 - 0.\par
\pard\sa60\li360\fi-240 \bullet  \'cf\'ee \'f2\'f0\'e5\'e1\'ee\'e2\'e0\'ed\'e8\'fe \'ed\'e0\'eb\'ee\'e3\'ee\'e2\'ee\'e3\'ee \'ee\'f0\'e3\'e0\'ed\'e0 (\'d2\'d0): \'e4\'e0\'f2\'e0 \'f2\'f0\'e5\'e1\'ee\'e2\'e0\'ed\'e8\'ff.\par
\pard\sa60\li360\fi-240 \bullet  \'cf\'ee \'e0\'ea\'f2\'f3 \'e8\'eb\'e8 \'f0\'e5\'f8\'e5\'ed\'e8\'fe \'ef\'f0\'ee\'e2\'e5\'f0\'ea\'e8 (\'c0\'cf): \'e4\'e0\'f2\'e0 \'f0\'e5\'f8\'e5\'ed\'e8\'ff.\par
\pard\sa60\li360\fi-240 \bullet  \'cf\'ee \'e8\'f1\'ef\'ee\'eb\'ed\'e8\'f2\'e5\'eb\'fc\'ed\'ee\'ec\'f3 \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'f3 (\'c0\'d0): \'e4\'e0\'f2\'e0 \'e8\'f1\'ef\'ee\'eb\'ed\'e8\'f2\'e5\'eb\'fc\'ed\'ee\'e3\'ee \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'e0.\par
\pard\sa120 \'c5\'f1\'eb\'e8 \'e4\'e0\'f2\'f3 \'f3\'ea\'e0\'e7\'e0\'f2\'fc \'ed\'e5\'eb\'fc\'e7\'ff, \'f1\'f2\'e0\'e2\'e8\'f2\'f1\'ff 0. \'cf\'ee\'eb\'e5 \'ed\'e5 \'ec\'ee\'e6\'e5\'f2 \'e1\'fb\'f2\'fc \'ef\'f3\'f1\'f2\'fb\'ec \'e2 \'ef\'eb\'e0\'f2\'e5\'e6\'e5 \'e2 \'e1\'fe\'e4\'e6\'e5\'f2.\par
}
