/*
 * Shows a form and waits until it has a result: ShowModal hands the form to the installed service,
 * and SetModalResult ends the wait through the handler that the Qt runner sets around its nested
 * loop.
 */
#include "platform/qt/Modal.h"

#include <cstdio>

#include <QEventLoop>
#include <QWidget>

#include "platform/qt/Dialogs.h"
#include "platform/qt/Form.h"

namespace {

class StderrModals : public ModalService {
public:
    void Run(TForm& form) override
    {
        std::fprintf(stderr, "[modal] %s\n", form.Caption().c_str());
        form.SetModalResult(mrCancel);
    }
};

StderrModals defaultService;
ModalService* currentService = &defaultService;

}  // namespace

ModalService& CurrentModalService() { return *currentService; }

void SetModalService(ModalService* service) { currentService = service ? service : &defaultService; }

void QtModalService::Run(TForm& form)
{
    // Showing the form may already have ended it, before there was a handler to quit the loop, so
    // the loop must not start then.
    if (form.ModalResult() != mrNone || !form.Visible()) return;
    QEventLoop loop;
    form.SetModalEndHandler([&loop] { loop.quit(); });
    loop.exec();
    // The handler holds a reference to the local loop and must not outlive it.
    form.SetModalEndHandler({});
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    if (Visible()) CurrentModalService().Run(*this);
    Hide();
    Widget()->setWindowModality(Qt::NonModal);
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return modalResult_;
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && endModal_) endModal_();
}
