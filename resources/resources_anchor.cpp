// Anchors the resource library so the linker keeps it.
int diaryResourcesAnchor = 0;
