// The unit's variables.

#include "platform/lcl/string_list.hpp"
#include "platform/lcl/text_memo.hpp"
#include "platform/lcl/xml_document.hpp"
#include "weather/skyfeed.hpp"

namespace skyfeed {

// Set by the constructor before setupUi; the destructor clears it, and MEMOHTML, MAINMENU and IMAG
// with it, only while it still names that window.
TForm1* FORM1 = nullptr;
std::unique_ptr<platform::xml_document> DOC;
// While this is empty, TRADUIRE throws platform::access_violation.
std::unique_ptr<platform::string_list> TRADUCTIONS;
std::unique_ptr<platform::string_list> VILLES;
std::string VILLE;
TConditionMeteo CONDMETEO;
// Null until FormCreate runs; the reception handlers throw platform::access_violation if they
// reach the memo while it is null.
platform::text_memo* MEMOHTML = nullptr;
QMenuBar* MAINMENU = nullptr;
QLabel* IMAG = nullptr;
std::string CHEMIN;

} // namespace skyfeed
