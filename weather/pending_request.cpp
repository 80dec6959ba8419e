// Stand-in for the feed request until it is written; remove this file then.

#include "weather/skyfeed.hpp"

namespace skyfeed {

void TForm1::REQUEST(std::string /*VIL*/) {}

} // namespace skyfeed
