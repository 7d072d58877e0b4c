// The options dialog of TFrm_Setup: serial port and speed, the two database folders, and the
// edit keys that the dialog shares with the program's other edit boxes.
#include "link/forms/Setup.h"

#include "link/forms/CommPorts.h"
#include "link/SerialPorts.h"
#include "link/SetupFolders.h"
#include "model/ModelTables.h"
#include "platform/qt/Dialogs.h"

namespace {

const TFont kArial{"Arial", 0, clDefault, false, false, false};

}  // namespace

void TFrm_Setup::CreateOptionsControls()
{
    SetCaption("Setup Options");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{true, false, false});
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetFont(kArial);
    SetClientSize(353, 244);

    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(0, 0, 353, 204);
    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->SetCaption("COM Port");
    TabSheet3 = new TTabSheet(PageControl1);
    TabSheet3->SetCaption("Data Base");

    RadioGroup1 = new TRadioGroup(TabSheet1);
    RadioGroup1->SetBounds(8, 8, 329, 96);
    RadioGroup1->SetCaption(" Baud Rate ");
    RadioGroup1->SetColumns(2);
    GroupBox1 = new TGroupBox(TabSheet1);
    GroupBox1->SetBounds(8, 110, 329, 58);
    GroupBox1->SetCaption("COM Port Select");
    ComboBox1 = new TComboBox(GroupBox1);
    ComboBox1->SetBounds(8, 22, 313, 24);
    // A drop-down list of the present ports that also takes a typed device path.
    ComboBox1->SetStyle(TComboBoxStyle::csDropDown);
    ComboBox1->OnKeyPress = Handler(this, &TFrm_Setup::ComboBoxKeyPress);

    Label2 = new TLabel(TabSheet3);
    Label2->SetBounds(8, 8, 320, 16);
    Label2->SetCaption("Scanner Configuration Folder");
    Edit2 = new TEdit(TabSheet3);
    Edit2->SetBounds(8, 26, 240, 24);
    Button3 = new TButton(TabSheet3);
    Button3->SetBounds(256, 25, 81, 26);
    Button3->SetCaption("Browse...");
    Button3->OnClick = Handler(this, &TFrm_Setup::Button3Click);
    Label3 = new TLabel(TabSheet3);
    Label3->SetBounds(8, 60, 320, 16);
    Label3->SetCaption("System Data Base Folder");
    Edit3 = new TEdit(TabSheet3);
    Edit3->SetBounds(8, 78, 240, 24);
    Button4 = new TButton(TabSheet3);
    Button4->SetBounds(256, 77, 81, 26);
    Button4->SetCaption("Browse...");
    Button4->OnClick = Handler(this, &TFrm_Setup::Button4Click);
    CheckBox1 = new TCheckBox(TabSheet3);
    CheckBox1->SetBounds(8, 112, 329, 20);
    CheckBox1->SetCaption("Auto-Save to Data Base when Scanner is Connected");
    // The hidden CheckBox1 and Edit4 still carry AutoLoad and SystemName: FormShow fills them and
    // OK reads them back, so removing them would lose both settings.
    CheckBox1->SetVisible(false);
    Label4 = new TLabel(TabSheet3);
    Label4->SetBounds(8, 136, 320, 16);
    Label4->SetCaption("Default Scanner Cofiguration Name");
    Label4->SetVisible(false);
    Edit4 = new TEdit(TabSheet3);
    Edit4->SetBounds(8, 154, 240, 24);
    Edit4->SetVisible(false);
    // The three edits share one set of handlers, which find their edit through sender. The entry
    // state in EntryText and EditDone is a single pair for the whole dialog.
    for (TEdit* edit : {Edit2, Edit3, Edit4}) {
        edit->OnEnter = Handler(this, &TFrm_Setup::EditEnter);
        edit->OnExit = Handler(this, &TFrm_Setup::EditExit);
        edit->OnKeyDown = Handler(this, &TFrm_Setup::EditKeyDown);
        edit->OnKeyPress = Handler(this, &TFrm_Setup::EditKeyPress);
    }

    OK_button = new TButton(this);
    OK_button->SetBounds(176, 212, 80, 26);
    OK_button->SetCaption("OK");
    OK_button->OnClick = Handler(this, &TFrm_Setup::OK_Button_Click);
    Cancel_Button = new TButton(this);
    Cancel_Button->SetBounds(264, 212, 80, 26);
    Cancel_Button->SetCaption("Cancel");
    Cancel_Button->OnClick = Handler(this, &TFrm_Setup::Cancel_ButtonClick);

    OnShow = Handler(this, &TFrm_Setup::FormShow);
}

// Reloads the fields from the host each time the window is shown, so changes dropped by Cancel do
// not come back. Without a Read function the defaults of TSetupOptions appear.
void TFrm_Setup::FormShow(TObject*)
{
    const TSetupOptions settings = optionsHost_.Read ? optionsHost_.Read() : TSetupOptions{};
    PageControl1->SetActivePage(TabSheet1);

    ComboBox1->Items().Clear();
    GetCommPorts(settings.WindowsFamily, &ComboBox1->Items(), DeviceRoot);
    // When no device is found, six fixed names give the user something to pick. Found devices are
    // sorted in a copy, which then replaces the list.
    if (ComboBox1->Items().Count() == 0) {
        for (const char* name : {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"}) ComboBox1->Items().Add(name);
    } else {
        TStringList sorted = ComboBox1->Items().ToStringList();
        sorted.Sort();
        ComboBox1->Items().Assign(sorted);
    }

    RadioGroup1->Items().Clear();
    TStringList speeds;
    // The returned index is the row to select for the stored speed. OK turns the row back into a
    // speed with GetBaudRate, so the rows must keep the order they are given here.
    const int speed = FillBaudRateList(settings.BaudRate, &speeds);
    RadioGroup1->Items().Assign(speeds);
    RadioGroup1->SetItemIndex(speed);

    // The port is matched in steps, each tried while ItemIndex is still below zero: the stored
    // name itself, then the device it resolves to, and last the plain text, or the first row for
    // an empty name.
    SelectComboItem(ComboBox1, settings.PortName);
    // "COMn" is the n-th present device, the port the link opens for it.
    if (ComboBox1->ItemIndex() < 0) {
        // With "COM2" stored and two device paths listed, the first search finds nothing; the name
        // resolves to the second device and that row is selected.
        const AnsiString device = ResolvePortName(settings.PortName, DeviceRoot);
        // A name that resolves to itself has just been searched for without success, so it is not
        // tried again.
        if (!device.empty() && device != settings.PortName) SelectComboItem(ComboBox1, device);
    }
    // A configured port that is not there now (an adapter unplugged) is shown as it stands, so
    // OK keeps the user's setting instead of storing some other device.
    if (ComboBox1->ItemIndex() < 0) {
        if (!settings.PortName.empty())
            ComboBox1->SetText(settings.PortName);
        else
            ComboBox1->SetItemIndex(0);
    }

    CheckBox1->SetChecked(settings.AutoLoad);
    Edit4->SetText(settings.SystemName);
    Edit2->SetText(settings.ConfigFolder);
    Edit3->SetText(settings.SystemFolder);
}

void TFrm_Setup::OK_Button_Click(TObject*)
{
    AnsiString error;
    // The check comes before anything is read back or hidden, so a missing folder leaves the
    // window open and the stored settings unchanged.
    if (!CheckFolders(error)) {
        ShowMessage("ERROR: " + error);
        return;
    }
    // Starts from the host's current values, so WindowsFamily, which the dialog does not edit,
    // goes back as it was.
    TSetupOptions settings = optionsHost_.Read ? optionsHost_.Read() : TSetupOptions{};
    // Without any speed to pick (a model without speeds) the stored one stays.
    if (RadioGroup1->ItemIndex() >= 0) settings.BaudRate = GetBaudRate(RadioGroup1->ItemIndex());
    // Takes the text and not the row, so a typed path or an absent port shown as plain text is
    // stored too.
    settings.PortName = ComboBox1->Text();
    Hide();
    settings.AutoLoad = CheckBox1->Checked();
    settings.SystemName = Edit4->Text();
    settings.ConfigFolder = Edit2->Text();
    settings.SystemFolder = Edit3->Text();
    if (optionsHost_.Store) optionsHost_.Store(settings);
    // Runs after Store, so the lists are refilled with the new folders already in the settings.
    if (optionsHost_.RefreshDatabaseLists) optionsHost_.RefreshDatabaseLists();
}

void TFrm_Setup::Cancel_ButtonClick(TObject*) { Hide(); }

// CheckFolderText may rewrite the text it is given, and the edit shows the rewritten form even
// when the folder is not found. The loop stops at the first failure, so with two missing folders
// the error is about Edit2.
bool TFrm_Setup::CheckFolders(AnsiString& error)
{
    error.clear();
    for (TEdit* edit : {Edit2, Edit3}) {
        AnsiString folder = edit->Text();
        const bool found = CheckFolderText(folder, error);
        if (folder != edit->Text()) edit->SetText(folder);
        if (!found) {
            // OK can be pressed from the port page, so the page with the folder edits is brought
            // forward.
            PageControl1->SetActivePage(TabSheet3);
            return false;
        }
    }
    return true;
}

void TFrm_Setup::Button3Click(TObject*) { BrowseFolder(Edit2, Label2->Caption()); }

void TFrm_Setup::Button4Click(TObject*) { BrowseFolder(Edit3, Label3->Caption()); }

void TFrm_Setup::BrowseFolder(TEdit* edit, const AnsiString& caption)
{
    try {
        AnsiString folder = edit->Text();
        if (!FolderExists(folder)) folder.clear();
        // The chooser works on a copy, so what it writes there counts only when it returns true.
        AnsiString chosen = folder;
        if (SelectDirectory(caption, "", chosen)) folder = CompleteFolderText(chosen);
        edit->SetText(folder);
    } catch (...) {
        // A chooser that fails leaves the folder as it was, as a cancel does.
    }
}

void TFrm_Setup::EditEnter(TObject* sender)
{
    // A sender that is null or not a TEdit gives a null pointer here and the event is ignored.
    if (auto* edit = dynamic_cast<TEdit*>(sender)) editRules_.Enter(*edit);
}

void TFrm_Setup::EditExit(TObject* sender)
{
    if (auto* edit = dynamic_cast<TEdit*>(sender)) editRules_.Exit(*edit);
}

void TFrm_Setup::EditKeyDown(TObject* sender, WORD& key, TShiftState)
{
    if (auto* edit = dynamic_cast<TEdit*>(sender)) editRules_.KeyDown(*edit, key);
}

void TFrm_Setup::EditKeyPress(TObject*, char& key) { TEditKeyRules::KeyPress(key); }

void TFrm_Setup::ComboBoxKeyPress(TObject*, char& key)
{
    // Other keys pass unchanged, which lets the user type a device path.
    if (key != '\r') return;
    SelectNextControl(*ComboBox1);
    // Taken here, so it does not go on to the box or the window.
    key = 0;
}
