#pragma once

namespace platform {

class xml_document {};

} // namespace platform
