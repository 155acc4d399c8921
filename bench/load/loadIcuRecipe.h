#pragma once
// The recipe that made the server crash inside ICU, run again on demand
// (tremola-load --icu-recipe).

struct TLoadOptions;

// Returns the process exit code: 0 the server survived, 1 it did not,
// 2 the recipe could not run.
int RunIcuRecipe(const TLoadOptions &options);
