#include "_3DTransPGCtrlr.h"

// The 3D panel and its rotate-tool button come with the live 3D path's panel.
void _3DTransPGCtrlr::resetRotateToolButtonOnThePanel() {}
