#include "modScaleManager.h"
