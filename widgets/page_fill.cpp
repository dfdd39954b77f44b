#include "page_fill.h"

namespace {
int depth = 0;
} // namespace

deferred_page_fill::deferred_page_fill() { ++depth; }

deferred_page_fill::~deferred_page_fill() { --depth; }

bool deferred_page_fill::active() { return depth > 0; }
