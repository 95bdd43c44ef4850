#pragma once
// The host's progress and interruption record, the default printers it starts with, and the setters
// through which the host hands a record to the distance, collision and section modules.
//
// Wide formats follow this platform's wide printf: %ls for a wide string, %s for a narrow one (converted by the
// C library's locale). Output is written as UTF-8.
#include "zrmivo/export.h"

// Slot functions that take any arguments and do nothing: the defaults of the spare and progress slots.
ZRMIVO_API int ZeroStub(...);
ZRMIVO_API void EmptyProgressFunction(int);
ZRMIVO_API void EmptyCallback();

// The process-wide int that every default record's interruption slot points to; it stays 0.
ZRMIVO_API int* DefaultInterruptionFlag();

// Default printers. Texts are formatted with a bound of 1024 wide characters; a longer text is cut to 1023.
// Formats the text without output; gives its length, or -1 when it was cut or could not be formatted.
ZRMIVO_API int PrintMessage(const wchar_t* format, ...);
// Counts an error and writes its heading ("GENERAL:17" with a place, "GENERAL:1" without; where may be null)
// and the text to standard output; gives 0.
ZRMIVO_API int PrintError(const wchar_t* where, const wchar_t* format, ...);
// As PrintError with the warning counter and the headings "GENERAL:18" and "GENERAL:2"; gives 0.
ZRMIVO_API int PrintWarning(const wchar_t* where, const wchar_t* format, ...);
// Formats straight to standard output, without a bound; gives 0.
ZRMIVO_API int PrintConsole(const wchar_t* format, ...);
// Formats the text without output; gives PrintMessage's result plus 8 per indentation level.
ZRMIVO_API int PrintIndented(const wchar_t* format, ...);
// Changes the indentation level by delta; gives delta.
ZRMIVO_API int ChangeIndent(int delta);
// How many errors and warnings the default printers have counted since the library was loaded.
ZRMIVO_API int PrintedErrorCount();
ZRMIVO_API int PrintedWarningCount();

// The record of callbacks a host hands to each computing module. Computations call only the progress slots
// and the interruption flag; the printers are carried with the record. Built by default, every slot holds the
// library's default, so a host sets only the slots it serves.
struct ZRMIVO_API S_io_and_progress {
    int (*printMessage)(const wchar_t* format, ...) = PrintMessage;                         // slot 0
    int (*printError)(const wchar_t* where, const wchar_t* format, ...) = PrintError;       // slot 1
    int (*printWarning)(const wchar_t* where, const wchar_t* format, ...) = PrintWarning;   // slot 2
    int (*spare3)(...) = ZeroStub;                                                          // slot 3
    int (*printConsole)(const wchar_t* format, ...) = PrintConsole;                         // slot 4
    int (*printMessage2)(const wchar_t* format, ...) = PrintMessage;                        // slot 5
    int (*printIndented)(const wchar_t* format, ...) = PrintIndented;                       // slot 6
    int (*changeIndent)(int delta) = ChangeIndent;                                          // slot 7
    void (*progressReset)(int value) = EmptyProgressFunction;                               // slot 8
    void (*progressStart)(int numberOfSteps) = EmptyProgressFunction;                       // slot 9
    void (*progressStep)(int stepIndex) = EmptyProgressFunction;                            // slot 10
    void (*progressEnd)() = EmptyCallback;                                                  // slot 11
    void (*spare12)() = EmptyCallback;                                                      // slot 12
    int* interruptionFlag = DefaultInterruptionFlag();  // slot 13: non-zero asks the computation to stop
};
static_assert(sizeof(S_io_and_progress) == 14 * sizeof(void*), "the record is fourteen pointer-sized slots");

// Copies record into a module's copy slot by slot; a null slot takes the library's default instead.
ZRMIVO_API void AssignIoAndProgress(S_io_and_progress& moduleCopy, const S_io_and_progress& record);

// Hands record to the distance module (tessellation and exact distance), with the idle callback that runs on
// every interruption poll (null: an empty function); gives 0.
ZRMIVO_API int DistanceSetIoAndProgress(const S_io_and_progress& record, void (*idle)());

// Hands record to the collision module, with the peek-message callback that runs on every interruption poll
// (null: an empty function); gives 0.
ZRMIVO_API int CollisionSetIoAndProgress(const S_io_and_progress& record, void (*peek)());
// Replaces only the collision module's peek-message callback (null: an empty function); gives 0.
ZRMIVO_API int CollisionSetPeekMessage(void (*peek)());

// Hands record to the section module, which keeps it and calls none of its slots: sections report
// no progress and poll no interruption. Gives 0.
ZRMIVO_API int SectionSetIoAndProgress(const S_io_and_progress& record);
