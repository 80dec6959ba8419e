#pragma once

namespace platform {

class text_memo {};

} // namespace platform
