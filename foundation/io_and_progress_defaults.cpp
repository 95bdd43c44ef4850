// The defaults every module copy of the progress record starts with.
#include "zrmivo/io_and_progress.h"

int ZeroStub(...) { return 0; }
void EmptyProgressFunction(int) {}
void EmptyCallback() {}

int* DefaultInterruptionFlag()
{
    // Shared by every default record; the library never writes it.
    static int flag = 0;
    return &flag;
}

void AssignIoAndProgress(S_io_and_progress& moduleCopy, const S_io_and_progress& record)
{
    const S_io_and_progress defaults;
    auto pick = [](auto given, auto fallback) { return given ? given : fallback; };
    moduleCopy.printMessage = pick(record.printMessage, defaults.printMessage);
    moduleCopy.printError = pick(record.printError, defaults.printError);
    moduleCopy.printWarning = pick(record.printWarning, defaults.printWarning);
    moduleCopy.spare3 = pick(record.spare3, defaults.spare3);
    moduleCopy.printConsole = pick(record.printConsole, defaults.printConsole);
    moduleCopy.printMessage2 = pick(record.printMessage2, defaults.printMessage2);
    moduleCopy.printIndented = pick(record.printIndented, defaults.printIndented);
    moduleCopy.changeIndent = pick(record.changeIndent, defaults.changeIndent);
    moduleCopy.progressReset = pick(record.progressReset, defaults.progressReset);
    moduleCopy.progressStart = pick(record.progressStart, defaults.progressStart);
    moduleCopy.progressStep = pick(record.progressStep, defaults.progressStep);
    moduleCopy.progressEnd = pick(record.progressEnd, defaults.progressEnd);
    moduleCopy.spare12 = pick(record.spare12, defaults.spare12);
    moduleCopy.interruptionFlag = pick(record.interruptionFlag, defaults.interruptionFlag);
}
