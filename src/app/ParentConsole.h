#pragma once

#include <QtGlobal>

// The editor is a windowed Windows program, so Windows gives it no console: a console mode
// started from cmd or PowerShell would print into nothing, and Ctrl-C would not reach it.
// While a ParentConsole lives, the process shares the console of the program that started it,
// when that one has a console: standard output and standard error that were not redirected
// go to it, in UTF-8, and its Ctrl-C reaches the job. Redirected output stays where it was
// sent. The console's output code page is given back when the object goes. On other systems
// a program always has the terminal it was started from, and this does nothing.
class ParentConsole {
public:
    ParentConsole();
    ~ParentConsole();
    ParentConsole(const ParentConsole&) = delete;
    ParentConsole& operator=(const ParentConsole&) = delete;

#ifdef Q_OS_WIN
private:
    // The console's output code page before this object set UTF-8; 0 when there is no console.
    unsigned int previousCodePage = 0;
#endif
};
