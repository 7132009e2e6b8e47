/*
 * Jumps the scroll view taken from Tutorial::T, which must already be set.
 */
#include "ui/UIMoveScroll.h"

#include "engine/ScrollView.h"
#include "ui/Tutorial.h"

void UIMoveScroll::OnFirstActive() { scroll = Tutorial::T->scrollGame; }

void UIMoveScroll::MoveScroll(int n) { scroll->SetVerticalNormalizedPosition(static_cast<float>(n)); }
