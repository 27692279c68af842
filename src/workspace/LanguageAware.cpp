#include "workspace/LanguageAware.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace kolvik {

void ApplyLanguageToAllWindows() {
    // A widget's language routine may create or delete widgets: walk a
    // guarded copy of the list.
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (dynamic_cast<TLanguageAware*>(widget) != nullptr) {
            widgets.emplace_back(widget);
        }
    }
    for (const QPointer<QWidget>& widget : widgets) {
        if (auto* aware = dynamic_cast<TLanguageAware*>(widget.data())) {
            aware->RakendaKeel();
        }
    }
}

}  // namespace kolvik
