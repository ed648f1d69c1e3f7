#include "input/cinput.h"

CInput* pCInput = nullptr;
