#include <windows.h>

#include <array>

#include "platform/platform.h"

namespace platform {
namespace {

// A standard stream as it was found at start.
struct Destination {
  HANDLE handle;
  bool is_console;
};

Destination standard_output;
Destination standard_error;

Destination Find(DWORD stream) {
  HANDLE handle = GetStdHandle(stream);
  DWORD mode = 0;
  return {.handle = handle, .is_console = GetConsoleMode(handle, &mode) != 0};
}

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    ExitProcess(kInterruptedStatus);
  }
  return FALSE;
}

std::wstring ToUtf16(std::string_view text) {
  // No character takes more units of UTF-16 than bytes of UTF-8.
  std::wstring wide(text.size(), L'\0');
  const int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(count));
  return wide;
}

std::string ToUtf8(std::wstring_view wide) {
  // No unit of UTF-16 takes more than three bytes of UTF-8.
  std::string text(3 * wide.size(), '\0');
  const int count =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                          static_cast<int>(text.size()), nullptr, nullptr);
  text.resize(static_cast<std::size_t>(count));
  return text;
}

WriteResult WriteToConsole(HANDLE handle, std::string_view text) {
  const std::wstring wide = ToUtf16(text);
  DWORD count = 0;
  if (!WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &count, nullptr)) {
    return {.error = static_cast<int>(GetLastError())};
  }
  // The console counts units of UTF-16; the caller counts bytes of its own text.
  return {.count = ToUtf8({wide.data(), count}).size()};
}

WriteResult WriteToFile(HANDLE handle, std::string_view text) {
  DWORD count = 0;
  if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &count, nullptr)) {
    return {.error = static_cast<int>(GetLastError())};
  }
  return {.count = count};
}

}  // namespace

void Start() {
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
  standard_output = Find(STD_OUTPUT_HANDLE);
  standard_error = Find(STD_ERROR_HANDLE);
}

WriteResult Write(Stream stream, std::string_view text) {
  const Destination& to = stream == Stream::kOutput ? standard_output : standard_error;
  return to.is_console ? WriteToConsole(to.handle, text) : WriteToFile(to.handle, text);
}

bool MeansNoReader(int error) {
  return error == ERROR_INVALID_HANDLE || error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA ||
         error == ERROR_PIPE_NOT_CONNECTED;
}

std::string ErrorText(int error) {
  // The wide form, because the narrow one gives a translated text in a legacy code page.
  std::array<wchar_t, 1024> wide{};
  const DWORD count = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
      nullptr, static_cast<DWORD>(error), 0, wide.data(), static_cast<DWORD>(wide.size()), nullptr);
  std::string text = ToUtf8({wide.data(), count});
  text.erase(text.find_last_not_of(" \r\n") + 1);
  return text.empty() ? "error " + std::to_string(error) : text;
}

}  // namespace platform
