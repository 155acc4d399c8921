#include "modScale.h"
