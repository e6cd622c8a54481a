#include "desktop/font_configuration.h"

#ifdef ADDER_SIM_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace desktop {

FontConfigurationLoader::FontConfigurationLoader()
{
#ifdef ADDER_SIM_FONTCONFIG
    // FcInit() makes the configuration the current one once; Qt's own first
    // call to fontconfig then finds it there.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontConfigurationLoader::~FontConfigurationLoader()
{
    wait();
}

void FontConfigurationLoader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace desktop
