{\rtf1\ansi\ansicpg1251\deff0
{\fonttbl{\f0\fswiss\fcharset204 Arial;}}
\viewkind4\uc1\pard\sa120\f0\fs20
{\b\fs26 \'cd\'ee\'ec\'e5\'f0 \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'e0 \'ee\'f1\'ed\'ee\'e2\'e0\'ed\'e8\'ff (\'ef\'ee\'eb\'e5 108)}\par
\pard\sa120 \'cf\'ee\'eb\'e5 108 (\'cd\'c4\'ce\'cf) - \'ed\'ee\'ec\'e5\'f0 \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'e0, \'ed\'e0 \'ee\'f1\'ed\'ee\'e2\'e0\'ed\'e8\'e8 \'ea\'ee\'f2\'ee\'f0\'ee\'e3\'ee \'ef\'eb\'e0\'f2\'ff\'f2. \'c7\'ed\'e0\'ea "\'b9" \'ed\'e5 \'f1\'f2\'e0\'e2\'e8\'f2\'f1\'ff.\par
\pard\sa60\li360\fi-240 \bullet  \'c5\'cd\'cf (\'e5\'e4\'e8\'ed\'fb\'e9 \'ed\'e0\'eb\'ee\'e3\'ee\'e2\'fb\'e9 \'ef\'eb\'e0\'f2\'e5\'e6), \'f2\'e5\'ea\'f3\'f9\'e8\'e5 \'ef\'eb\'e0\'f2\'e5\'e6\'e8 (\'d2\'cf) \'e8 \'e4\'ee\'e1\'f0\'ee\'e2\'ee\'eb\'fc\'ed\'ee\'e5 \'ef\'ee\'e3\'e0\'f8\'e5\'ed\'e8\'e5 \'e7\'e0\'e4\'ee\'eb\'e6\'e5\'ed\'ed\'ee\'f1\'f2\'e8 (\'c7\'c4): 0.\par
\pard\sa60\li360\fi-240 \bullet  \'cf\'ee \'f2\'f0\'e5\'e1\'ee\'e2\'e0\'ed\'e8\'fe \'ed\'e0\'eb\'ee\'e3\'ee\'e2\'ee\'e3\'ee \'ee\'f0\'e3\'e0\'ed\'e0 (\'d2\'d0): \'ed\'ee\'ec\'e5\'f0 \'f2\'f0\'e5\'e1\'ee\'e2\'e0\'ed\'e8\'ff.\par
\pard\sa60\li360\fi-240 \bullet  \'cf\'ee \'e0\'ea\'f2\'f3 \'e8\'eb\'e8 \'f0\'e5\'f8\'e5\'ed\'e8\'fe \'ef\'f0\'ee\'e2\'e5\'f0\'ea\'e8 (\'c0\'cf): \'ed\'ee\'ec\'e5\'f0 \'f0\'e5\'f8\'e5\'ed\'e8\'ff.\par
\pard\sa60\li360\fi-240 \bullet  \'cf\'ee \'e8\'f1\'ef\'ee\'eb\'ed\'e8\'f2\'e5\'eb\'fc\'ed\'ee\'ec\'f3 \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'f3 (\'c0\'d0): \'ed\'ee\'ec\'e5\'f0 \'e8\'f1\'ef\'ee\'eb\'ed\'e8\'f2\'e5\'eb\'fc\'ed\'ee\'e3\'ee \'e4\'ee\'ea\'f3\'ec\'e5\'ed\'f2\'e0.\par
\pard\sa60\li360\fi-240 \bullet  \'d0\'e0\'f1\'f1\'f0\'ee\'f7\'ea\'e0, \'ee\'f2\'f1\'f0\'ee\'f7\'ea\'e0 (\'d0\'d1, \'ce\'d2): \'ed\'ee\'ec\'e5\'f0 \'f0\'e5\'f8\'e5\'ed\'e8\'ff \'ee \'ed\'e5\'e9.\par
\pard\sa120 \'c5\'f1\'eb\'e8 \'ed\'ee\'ec\'e5\'f0 \'f3\'ea\'e0\'e7\'e0\'f2\'fc \'ed\'e5\'eb\'fc\'e7\'ff, \'f1\'f2\'e0\'e2\'e8\'f2\'f1\'ff 0.\par
}
