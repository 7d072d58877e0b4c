#pragma once
// The tone dialog: no tone, tone search, a DCS code or a CTCSS frequency for one channel of the
// system editor. It hands its answer to OnToneSelected (the system editor's ToneSelected): the
// tone text after OK, the empty text after Cancel. Only its buttons close it.

#include <functional>

#include "editors/ToneChoice.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/StdCtrls.h"

class TFrm_set_tone : public TForm {
public:
    explicit TFrm_set_tone(TComponent* owner);
    ~TFrm_set_tone() override;

    void ShowTone(const AnsiString& tone);
    AnsiString GetTone() const { return choice_.Tone(); }

    void Btn_OKClick(TObject* sender);
    void Btn_CancelClick(TObject* sender);
    void RadioGroup1Click(TObject* sender);
    void ComboBoxChange(TObject* sender);
    void ComboBoxKeyPress(TObject* sender, char& key);
    void FormClose(TObject* sender, TCloseAction& action);

    std::function<void(const AnsiString& tone)> OnToneSelected;

    TGroupBox* GroupBox1;
    TRadioGroup* RadioGroup1;
    TLabel* Label1;
    TComboBox* ComboBox2;
    TLabel* Label2;
    TComboBox* ComboBox1;
    TButton* Btn_OK;
    TButton* Btn_Cancel;

private:
    void ShowChoice();
    void Answer(const AnsiString& tone);

    TToneChoice choice_;
};

extern TFrm_set_tone* Frm_set_tone;
