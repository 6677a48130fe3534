-- A day of 100,000 entries: the rounds' window sorts and the balance
-- triggers' groups stay in memory (the server's default work_mem sends
-- them to disk past a few thousand rows), and no statement stops to
-- compile itself (JIT starts at the cost of such a day and costs more
-- than it saves on one run).
alter function public.emparelha_conciliacao(text, text, text, text)
    set work_mem = '64MB';
alter function public.emparelha_conciliacao(text, text, text, text) set jit = off;
alter function public.tg_movimento_saldo() set work_mem = '64MB';
alter function public.tg_movimento_saldo() set jit = off;
