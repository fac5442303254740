#include "app/instance_lock.h"

namespace korvane {

std::string LockName(std::string_view executableName) {
    const std::size_t dot = executableName.find('.');
    return std::string(dot == std::string_view::npos ? executableName : executableName.substr(0, dot + 1));
}

}  // namespace korvane
