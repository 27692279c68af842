#pragma once

#include <array>

#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QLabel;
class QPushButton;

namespace kolvik {

// The program information box ("Programmist"): product name, version, the
// text on the program's making, contact, authors' roles and web page.
class TAboutBox : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    void RakendaKeel() override;

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;  // the text on the program's making
    QLabel* Comments = nullptr;
    QLabel* LabelAutorid = nullptr;
    std::array<QLabel*, 4> Roles{};
    QLabel* LabelVeeb = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void FormShow() override;
};

}  // namespace kolvik
