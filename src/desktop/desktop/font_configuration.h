#pragma once

#include <thread>

namespace desktop {

/// Loads the system's font configuration (fontconfig's configuration files
/// and font caches) on a thread of its own while the application object
/// connects to the display, so that the first font the program asks for
/// finds it loaded. The configuration is the one fontconfig would load on
/// the first use anyway: the same files in the same environment. Where the
/// fonts do not come from fontconfig it does nothing.
class FontConfigurationLoader {
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;

    /// Returns once the configuration is loaded; call before the first
    /// font is used, so that two threads do not load it side by side.
    void wait();

private:
    std::thread m_thread;
};

} // namespace desktop
