// The window's construction and its creation handler: the hidden memo, the place list, the
// menu "Villes" and the image control that the form description does not hold.

#include "platform/core/exception_guard.hpp"
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/program_folder.hpp"
#include "platform/lcl/string_list.hpp"
#include "platform/lcl/text_memo.hpp"
#include "weather/menu_items.hpp"
#include "weather/skyfeed.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace skyfeed {

namespace {

// The form's size is that of its client area; a menu bar comes on top of it.
void fit_to_client_area(QMainWindow& window) {
    const QSize client = window.minimumSize();
    const int menu = window.menuWidget() ? window.menuWidget()->sizeHint().height() : 0;
    window.setFixedSize(client.width(), client.height() + menu);
}

QAction* new_menu_item(QObject* owner, const std::string& caption) {
    // A separator is a line only: a style may draw the text of a separator action beside it.
    const bool separator = caption == "-";
    auto* item = new QAction(separator ? QString() : menu_caption(caption), owner);
    item->setSeparator(separator);
    // Every item of "Villes" is in group 1; none is a check or radio item.
    item->setProperty("group_index", 1);
    return item;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    // Code that runs during creation may reach the window through FORM1.
    FORM1 = this;
    setupUi(this);
    // The form's place on the screen: uic applies only its size.
    move(1622, 454);
    add_stored_properties();
    watch_focus_for_error_boxes();
    connect(Button1, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { Button1Click(Button1); }); });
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
    fit_to_client_area(*this);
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

void TForm1::FormCreate(QObject* /*Sender*/) {
    MEMOHTML = new platform::text_memo(this);
    MEMOHTML->clear();
    VILLES = std::make_unique<platform::string_list>();
    VILLES->load_from_file(platform::program_folder() + "/villes.ini");

    MAINMENU = new QMenuBar(this);
    setMenuBar(MAINMENU);
    auto* places = new QMenu(QStringLiteral("Villes"), this);
    MAINMENU->addMenu(places);
    for (int n = 1; n <= VILLES->count(); ++n) {
        QAction* place = new_menu_item(this, VILLES->name(n - 1));
        place->setData(n);
        connect(place, &QAction::triggered, this,
                [this, place] { platform::guarded([&] { MenuItemClick(place); }); });
        places->addAction(place);
    }
    places->addAction(new_menu_item(this, "-"));
    QAction* quit = new_menu_item(this, "Quitter");
    connect(quit, &QAction::triggered, this,
            [this, quit] { platform::guarded([&] { CloseAppli(quit); }); });
    places->addAction(quit);

    IMAG = new QLabel(centralwidget);
    IMAG->move(30, 60);
    IMAG->adjustSize();
}

} // namespace skyfeed
