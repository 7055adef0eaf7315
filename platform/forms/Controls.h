#pragma once
// The standard controls, one kind to a pair of files: what a form's layout
// may create.

#include "forms/Button.h"
#include "forms/Control.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/StringGrid.h"
