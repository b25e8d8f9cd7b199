// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's test suite: one QtTest class whose slots are spread over the tst_*.cpp files.
#pragma once

#include <QObject>

class TestPascalScript : public QObject {
    Q_OBJECT

private slots:
    // tst_values.cpp
    void numericExpressions_data();
    void numericExpressions();
    void textExpressions_data();
    void textExpressions();
    void formatFloat_data();
    void formatFloat();
    void parseFloat_data();
    void parseFloat();

    // tst_errors.cpp
    void compileErrors_data();
    void compileErrors();
    void runtimeErrors_data();
    void runtimeErrors();
    void usesClause_data();
    void usesClause();
    void externalRefused();
    void runawayLoopEnded();
    void nestingBounded();
    void unusedVariableHint();
    void unloadedProgramRefused();

    // tst_programs.cpp
    void programs_data();
    void programs();
    void recursion();
    void hostObjects();
    void nilObject();
    void readlnAndRandom();
    void messagesEveryFifteenStatements();
};
