#include "calculator/aide.hpp"

#include "aide_form_position.hpp"
#include "platform/vcl/label_auto_size.hpp"

namespace aide {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // A tool window: small title bar with only the close button, fixed size.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(Ui::TForm2_position);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::ToolTipBase));
    setPalette(background);
    platform::size_labels_to_text(*this);
}

} // namespace aide
