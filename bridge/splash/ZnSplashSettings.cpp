// The settings type registers from this file, so the shipped asset loads even where no code names it.
#include "bridge/splash/ZnSplashSettings.h"
