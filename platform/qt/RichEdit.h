#pragma once
// The class library's rich-text control, as far as the program uses it: lines of plain text in
// one font, printed as they stand.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/StringList.h"
#include "platform/qt/Control.h"
#include "platform/qt/Strings.h"

class QPlainTextEdit;

class TRichEdit : public TControl {
public:
    explicit TRichEdit(TWinControl* parent);
    ~TRichEdit() override;

    TStrings& Lines();
    const TStrings& Lines() const;

    // Read-only: the user can select and copy the lines but not change them.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // Prints the lines in the control's font where the print dialog left Printer(), with title
    // as the job's name; false with a reason when printing fails.
    bool Print(std::string_view title, std::string& error) const;

private:
    class Lines_;
    QPlainTextEdit* edit_;
    std::unique_ptr<Lines_> lines_;
};
