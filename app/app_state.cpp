#include "app/app_state.h"

APP_STATE AppState;
