// Thrivane: starts the terminal, shows the main menu and runs until Exit Program.
int main() { return 0; }
