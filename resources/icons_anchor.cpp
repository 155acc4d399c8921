// The icons library carries only embedded resources.
namespace tremola_icons_anchor {
int Present = 1;
}
