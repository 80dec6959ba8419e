#pragma once

// The weather window's unit. The window class inherits its generated form (skyfeed.ui), so the
// controls are members under their form names. The routines that need no window are static, so
// tests call them directly. Where the methods live:
//   skyfeed.cpp             the window's life: construction, destruction, event routing, show
//                           and close (event, setVisible, closeEvent, CloseAppli)
//   window_creation.cpp     FormCreate
//   activation.cpp          FormActivate, and the focus lent to error boxes
//   window_placement.cpp    place_wholly_on_a_screen
//   memorisation.cpp        Button1Click, FormClose, the stored properties
//   place_choice.cpp        MenuItemClick, SETCAPTIONMENUITEMS
//   feed_request.cpp        REQUEST, SENDREQUEST
//   response_reception.cpp  the HTTP client's handlers, APPENDTOMEMO
//   feed_values.cpp         GET_GENERIQUE_2, GET_GENERIQUE_3, ASSIGNE_METEO
//   display_refresh.cpp     MISE_A_JOUR
//   translation.cpp         TRADUIRE
//   skyfeed_unit.cpp        the unit's variables

#include "platform/lcl/ini_prop_storage.hpp"
#include "ui_skyfeed.h"
#include "weather/observation.hpp"

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QMenuBar;

namespace platform {
class string_list;
class xml_document;
class text_memo;
class TLHTTPClientComponent;
class TLHTTPClientSocket;
class TLSocket;
} // namespace platform

namespace skyfeed {

class TForm1;

// The unit's variables, one per process.
extern TForm1* FORM1;
extern std::unique_ptr<platform::xml_document> DOC;
extern std::unique_ptr<platform::string_list> TRADUCTIONS;
extern std::unique_ptr<platform::string_list> VILLES;
extern std::string VILLE;
extern TConditionMeteo CONDMETEO;
extern platform::text_memo* MEMOHTML;
extern QMenuBar* MAINMENU;
extern QLabel* IMAG;
extern std::string CHEMIN;

class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void Button1Click(QObject* Sender);
    void FormClose(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormCreate(QObject* Sender);
    void MenuItemClick(QObject* Sender);
    void CloseAppli(QObject* Sender);
    static std::string TRADUIRE(std::string PHRASE);
    static std::string GET_GENERIQUE_2(std::string NAM, std::string P1, std::string P2);
    static std::string GET_GENERIQUE_3(std::string NAM, std::string P1, std::string P2,
                                       std::string P3);
    void REQUEST(std::string VIL);
    void MISE_A_JOUR();
    // Adds ATEXT to the memo as a line of its own; nothing calls it.
    void APPENDTOMEMO(platform::text_memo* AMEMO, std::string ATEXT);
    void SENDREQUEST(std::string URL);
    // Names the place item tagged INDEX after line INDEX of V; nothing calls it.
    void SETCAPTIONMENUITEMS(std::int32_t INDEX, platform::string_list& V);
    static void ASSIGNE_METEO(std::string NAM);
    void HTTPClientProcessHeaders(platform::TLHTTPClientSocket* ASOCKET);
    std::int32_t HTTPClientInput(platform::TLHTTPClientSocket* ASOCKET, const char* ABUFFER,
                                 std::int32_t ASIZE);
    void HTTPClientDoneInput(platform::TLHTTPClientSocket* ASOCKET);
    void HTTPClientDisconnect(platform::TLSocket* ASOCKET);
    void HTTPClientError(const std::string& MSG, platform::TLSocket* ASOCKET);

    platform::TLHTTPClientComponent* HTTPClient = nullptr;

    // Keeps the memorised code and the window's position in "meteo.ini" between runs.
    platform::TIniPropStorage IniPropStorage{"TApplication.Form1"};

    // The first show reads "meteo.ini" and puts the window on a screen; activation and close
    // reach their handlers.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::string HTTPBUFFER;
    // Of the exchange in progress: an exchange that delivered no body block of its own has
    // nothing to save, and its end must not pass for an answer.
    bool exchange_had_input_ = false;
    bool exchange_error_shown_ = false;
    void add_stored_properties();
    bool shown_before_ = false;
    // The empty place list is reported at one activation, not at each.
    bool empty_place_list_reported_ = false;
    // Wholly on a screen: at the first show, and again once the frame around it is known.
    void place_wholly_on_a_screen();
    bool placed_in_its_frame_ = false;
    void watch_focus_for_error_boxes();
    void window_activated();
    void window_deactivated();
    // The window lost the focus to the program's error box, which gives it back when it closes.
    bool focus_lent_to_error_box_ = false;
};

} // namespace skyfeed
