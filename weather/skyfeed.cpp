// The window's own life: construction and destruction, the events that reach its handlers, and
// its show and close.

#include "weather/skyfeed.hpp"

#include "platform/application/client_area.hpp"
#include "platform/application/png_image.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/lcl/http_client.hpp"
#include "skyfeed_form_position.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace skyfeed {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    // Code that runs during creation may reach the window through FORM1.
    FORM1 = this;
    setupUi(this);
    setWindowIcon(QPixmap::fromImage(platform::png_image_file(u":/skyfeed/window_icon.png"_s)));
    move(Ui::TForm1_position);
    add_stored_properties();
    watch_focus_for_error_boxes();
    platform::connect_guarded(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                          Label10, Label11, Label12}) {
        label->adjustSize();
    }
    HTTPClient = new platform::TLHTTPClientComponent(this);
    HTTPClient->Method = platform::http_method::get;
    HTTPClient->Port = 80;
    // Bound straight to the handlers: the client runs each of them guarded, and ends the exchange
    // before the error box comes up.
    HTTPClient->OnProcessHeaders = [this](platform::TLHTTPClientSocket* socket) {
        HTTPClientProcessHeaders(socket);
    };
    HTTPClient->OnInput = [this](platform::TLHTTPClientSocket* socket, const char* buffer,
                                 std::int32_t size) {
        return HTTPClientInput(socket, buffer, size);
    };
    HTTPClient->OnDoneInput = [this](platform::TLHTTPClientSocket* socket) {
        HTTPClientDoneInput(socket);
    };
    HTTPClient->OnDisconnect = [this](platform::TLSocket* socket) {
        HTTPClientDisconnect(socket);
    };
    HTTPClient->OnError = [this](const std::string& message, platform::TLSocket* socket) {
        HTTPClientError(message, socket);
    };
    // A failure ends the handler, not the creation: the window goes on with what was built.
    platform::guarded([this] { FormCreate(this); });
    // The form describes its client area as its size.
    platform::keep_client_area_fixed(*this, size());
}

TForm1::~TForm1() {
    // The memo, the menu bar and the image go with the window.
    if (FORM1 == this) {
        FORM1 = nullptr;
        MEMOHTML = nullptr;
        MAINMENU = nullptr;
        IMAG = nullptr;
    }
}

bool TForm1::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        // The status bar tells how the last exchange went; the (empty) tips that hovering the
        // menu sends would wipe that out, an error report included.
        event->accept();
        return true;
    case QEvent::WindowActivate: {
        const bool handled = QMainWindow::event(event);
        if (!placed_in_its_frame_) {
            placed_in_its_frame_ = true;
            place_wholly_on_a_screen();
        }
        window_activated();
        return handled;
    }
    case QEvent::WindowDeactivate:
        window_deactivated();
        return QMainWindow::event(event);
    default:
        return QMainWindow::event(event);
    }
}

// Before the platform window exists, so that the stored edges are taken as the window's own
// and not shifted by a frame that the platform already knows about.
void TForm1::setVisible(bool visible) {
    if (visible && !shown_before_) {
        shown_before_ = true;
        IniPropStorage.Restore();
        place_wholly_on_a_screen();
    }
    QMainWindow::setVisible(visible);
}

void TForm1::closeEvent(QCloseEvent* event) {
    platform::guarded([this] {
        FormClose(this);
        IniPropStorage.Save();
    });
    QMainWindow::closeEvent(event);
}

// The same road as the window's own close control.
void TForm1::CloseAppli(QObject* /*Sender*/) { close(); }

} // namespace skyfeed
