/*
 * Joins Z: and a host path fixed at build time, turning slashes round: /tmp/a.exe becomes
 * Z:\tmp\a.exe.
 */
#include "program_paths.hpp"

namespace {

std::wstring OnDriveZ(const char* hostPath)
{
    std::wstring path = L"Z:";
    for (const char* at = hostPath; *at; ++at)
        path += *at == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*at));
    return path;
}

}  // namespace

std::wstring HarnvelPath()
{
    return OnDriveZ(HARNVEL_BINARY);
}

std::wstring FailingStartPath()
{
    return OnDriveZ(FAILING_START_BINARY);
}
