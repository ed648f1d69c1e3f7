// Whether a key-configuration dialog runs, for the parts that must wait for its end.
#pragma once

// True from the model's publication in pCConfig until the dialog's entry clears it.
bool KeyConfigDialogIsOpen();
