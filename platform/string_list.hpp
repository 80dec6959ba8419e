#pragma once

namespace platform {

class string_list {};

} // namespace platform
