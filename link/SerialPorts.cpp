#include "link/SerialPorts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Number behind the prefix ("ttyUSB12" -> 12), or -1 when the rest is not all digits.
long NumberAfter(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    long n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        n = n * 10 + (name[i] - '0');
        if (n > 1'000'000) return -1;
    }
    return n;
}

std::vector<std::string> Numbered(const std::string& devRoot, const std::string& prefix)
{
    std::vector<std::pair<long, std::string>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(devRoot, ec)) {
        const std::string name = entry.path().filename().string();
        const long n = NumberAfter(name, prefix);
        if (n >= 0) found.emplace_back(n, entry.path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

// Every /dev/ttyS node exists whether or not a UART is behind it; the system's device
// information gives type 0 (PORT_UNKNOWN) for the empty ones. It is read there, not by opening
// the node: an open can raise the modem lines of a port that another program is using.
bool IsRealUart(const std::string& path, const std::string& sysRoot)
{
    const std::string name = fs::path(path).filename().string();
    std::ifstream type(sysRoot + "/class/tty/" + name + "/type");
    int value = 0;
    return static_cast<bool>(type >> value) && value != 0;
}

}  // namespace

std::vector<std::string> ListSerialPorts(const std::string& devRoot, const std::string& sysRoot)
{
    std::vector<std::string> ports;
    for (auto& path : Numbered(devRoot, "ttyS"))
        if (IsRealUart(path, sysRoot)) ports.push_back(std::move(path));
    for (const char* prefix : {"ttyUSB", "ttyACM"})
        for (auto& path : Numbered(devRoot, prefix)) ports.push_back(std::move(path));
    std::vector<std::string> byId;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(devRoot + "/serial/by-id", ec))
        byId.push_back(entry.path().string());
    std::sort(byId.begin(), byId.end());
    ports.insert(ports.end(), byId.begin(), byId.end());
    return ports;
}

std::string ResolvePortName(const std::string& name, const std::string& devRoot,
                            const std::string& sysRoot)
{
    if (name.size() < 4) return name;
    std::string head = name.substr(0, 3);
    for (auto& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const long n = head == "COM" ? NumberAfter(name, name.substr(0, 3)) : -1;
    if (n < 1) return name;
    const auto ports = ListSerialPorts(devRoot, sysRoot);
    return static_cast<size_t>(n) <= ports.size() ? ports[n - 1] : std::string();
}
