// Talcost: the estimate library. Its model arrives with the estimate engine.
namespace talcost {
int LibraryVersion() { return 1303; }
}  // namespace talcost
