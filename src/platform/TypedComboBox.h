#pragma once
// Combo boxes the user may type into. The program reads such a box's text as the user left it, so the box
// must not change the text on its own. Qt's editable combo box does both by default: it completes a typed
// prefix inline to the first item that starts with it ("88" becomes "88.5", "7" becomes "71.9"), and it
// adds every text confirmed with Enter to its list, where the next typing completes to it.

class QComboBox;

// Makes the box editable without completion and without adding typed texts to its list: its text is what
// was typed, or the item picked. Every editable combo box of the program is made editable through this.
void MakeTypedComboBox(QComboBox& box);
