// Prints what a window shows: the title of the first visible top-level window whose title contains
// the given text (waited for up to a minute), then the text of every visible control in it, one a
// line, in UTF-8. Used under Wine to read the pages of the setup and the uninstaller.
// Usage: window_texts TITLE-PART
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

// The text of a window of another process, asked for as its own window procedure answers it.
std::wstring textOf(HWND window)
{
    wchar_t buffer[4096] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000,
                        &length);
    return buffer;
}

struct Search {
    std::wstring part;
    HWND found = nullptr;
};

BOOL CALLBACK topLevel(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    if (IsWindowVisible(window) && textOf(window).find(search->part) != std::wstring::npos) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK control(HWND window, LPARAM)
{
    const std::wstring text = textOf(window);
    if (IsWindowVisible(window) && !text.empty())
        std::printf("%s\n", utf8(text).c_str());
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    Search search{argv[1]};
    for (int i = 0; i < 600 && !search.found; ++i) {
        EnumWindows(topLevel, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(100);
    }
    if (!search.found)
        return 1;
    // A page needs a moment to fill in its texts.
    Sleep(1000);
    std::printf("%s\n", utf8(textOf(search.found)).c_str());
    EnumChildWindows(search.found, control, 0);
    return 0;
}
