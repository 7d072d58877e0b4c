/*
 * Stores a list's text through the atomic writer and turns the step at which that failed into an
 * error message naming the path.
 */
#include "model/LinesFile.h"

#include "platform/core/AtomicFile.h"

void WriteLinesToFile(const TStringList& lines, const AnsiString& path, AnsiString& error)
{
    error.clear();
    std::string detail;
    AtomicWriteStep step = AtomicWriteStep::Create;
    if (WriteFileAtomic(path, lines.Text(), detail, &step)) return;
    error = (step == AtomicWriteStep::Write ? "Write error at file : "
                                            : "Error in opening file for write : ") +
            path;
}
