#pragma once
// Modal showing of forms (TForm::ShowModal) through a service: the program installs the Qt
// runner (a nested event loop with the form application-modal), tests install scripted
// actions (tests/support/ScriptedModals.h). Timers go on running while a form is modal.

class TForm;

class ModalService {
public:
    virtual ~ModalService() = default;
    // Called with the form shown; returns once form.ModalResult() is set or the form is hidden.
    virtual void Run(TForm& form) = 0;
};

// Until one is installed, a modal form is written to stderr and ends with mrCancel at once.
ModalService& CurrentModalService();
// Installs a service (nullptr restores the default). The caller keeps ownership.
void SetModalService(ModalService* service);

// The Qt runner.
class QtModalService : public ModalService {
public:
    void Run(TForm& form) override;
};
