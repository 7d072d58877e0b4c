#include "platform/qt/RichEdit.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "platform/qt/Printers.h"
#include "platform/qt/QtText.h"

// The lines are kept here, byte for byte; the widget shows a copy.
class TRichEdit::Lines_ : public TStrings {
public:
    explicit Lines_(QPlainTextEdit& edit) : edit_(edit) {}

    int Count() const override { return lines_.Count(); }
    AnsiString Strings(int index) const override { return lines_.Strings(index); }
    void SetString(int index, std::string_view text) override
    {
        if (index < 0 || index >= Count()) return;
        lines_.SetString(index, AnsiString(text));
        Show();
    }
    int Add(std::string_view text) override
    {
        lines_.Add(AnsiString(text));
        edit_.appendPlainText(ToQString(text));
        return Count() - 1;
    }
    void Insert(int index, std::string_view text) override
    {
        if (index < 0 || index > Count()) return;
        lines_.Insert(index, AnsiString(text));
        Show();
    }
    void Delete(int index) override
    {
        if (index < 0 || index >= Count()) return;
        lines_.Delete(index);
        Show();
    }
    void Clear() override
    {
        lines_.Clear();
        edit_.clear();
    }

    const TStringList& All() const { return lines_; }

private:
    void Show()
    {
        QStringList text;
        for (const AnsiString& line : lines_) text << ToQString(line);
        edit_.setPlainText(text.join(QLatin1Char('\n')));
    }

    QPlainTextEdit& edit_;
    TStringList lines_;
};

TRichEdit::TRichEdit(TWinControl* parent)
    : TControl(parent, new QPlainTextEdit()), edit_(static_cast<QPlainTextEdit*>(Widget())),
      lines_(std::make_unique<Lines_>(*edit_))
{
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

TRichEdit::~TRichEdit() = default;

TStrings& TRichEdit::Lines() { return *lines_; }
const TStrings& TRichEdit::Lines() const { return *lines_; }

bool TRichEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TRichEdit::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

bool TRichEdit::Print(std::string_view title, std::string& error) const
{
    PrintDocument document;
    document.Title = AnsiString(title);
    document.Lines = lines_->All();
    document.Font = Font();
    return Printer().Print(document, error);
}
