/*
 * Gives the planted tree an engine header that higher levels may include without a fault.
 */
#pragma once
struct Box {};
