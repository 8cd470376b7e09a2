// Shows a tip whose text is misspelt, beside an error and a log line that no player reads.
inline void ShowTooMany(int lives) {
    if (lives < 0) throw Error("negatve count");
    Info(fmt::format("lives recieved: {}", lives));
    ShowTip("You have nore than 10 free lives!");
    ShowTip(fmt::format("Collect {} windmill!", lives));
}
