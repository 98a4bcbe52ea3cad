#pragma once
// What the guest registry receives from the pickers: a guest card to show, a price-list card
// into an account line, the code tables' rows into its code fields.
class TfrmClienti;

// Registers the registry's pick targets; they go with the registry.
void AddRegistryPickTargets(TfrmClienti& registry);
