// Talstep: the stage controller and reports. They arrive with the stage commands.
namespace talstep {
int LibraryVersion() { return 1303; }
}  // namespace talstep
