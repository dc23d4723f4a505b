#include "menu/Menu.h"
