#pragma once

#include <functional>

#include "model/RadioSystem.h"
#include "platform/qt/Form.h"

class TFrm_MOT : public TForm {
public:
    explicit TFrm_MOT(TComponent* owner);
    ~TFrm_MOT() override;

    // The dialog over the system editor's own system; it writes into it only on OK and reports
    // its end to closed (true after OK) once.
    void LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed);

private:
    void FormHide(TObject* sender);

    TKALD_system* system_ = nullptr;
    std::function<void(bool changed)> closed_;
};

extern TFrm_MOT* Frm_MOT;
