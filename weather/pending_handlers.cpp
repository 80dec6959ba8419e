// Stand-ins for the place choice and closing handlers until they are written; remove this file
// then.

#include "weather/skyfeed.hpp"

namespace skyfeed {

void TForm1::MenuItemClick(QObject* /*Sender*/) {}

void TForm1::CloseAppli(QObject* /*Sender*/) { close(); }

} // namespace skyfeed
