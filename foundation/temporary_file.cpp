// The library's temporary file, with its message when none can be created.
#include "foundation/message_catalogue.h"
#include "zrmivo/io_and_progress.h"
#include "zros/temporary_file.h"

std::FILE* OpenTemporaryFile()
{
    std::FILE* file = ZrOsOpenTemporaryFile();
    if (!file) PrintMessage(L"Can't create temporary file! check your temp variable or your disk access\n");
    return file;
}
